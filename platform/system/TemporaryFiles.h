// Files and folders that exist only while the program works on them. When a signal ends the
// program first (Ctrl+C, a batch system's time limit, a closed terminal), the handlers remove
// them, the newest first, and the program then ends with the usual status for the signal.
#pragma once

#include <string>

// Registers a file, or a folder that will be empty once the files in it are gone. Registering
// more than a few at a time is not needed and not kept.
void RegisterTemporary(const std::string& path);
void UnregisterTemporary(const std::string& path);

// Installs the handlers for SIGINT, SIGTERM and SIGHUP.
void RemoveTemporariesOnSignal();
