// The changes of a pupil's program that a diagnosis's hints stand for, made from what the run
// read: each command's word and numbers where their bytes stand in the source. nullopt where a
// change cannot be written, since a byte it needs does not stand in the source as it was read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Diagnosis.h"
#include "RunRecording.h"

// Every l the run read becomes ri and every ri l (left and right as words too).
std::optional<std::vector<SourceEdit>> TurnsSwapped(std::string_view source,
                                                    const std::vector<RecordedCommand>& commands);

// text put before the command: on a line of its own where the command begins its line.
SourceEdit InsertedBefore(std::string_view source, const RecordedCommand& command,
                          const std::string& text);

// The command's bytes replaced by text; the command must end with its ")" on its line.
std::optional<SourceEdit> CommandReplaced(std::string_view source, const RecordedCommand& command,
                                          const std::string& text);

// Every move's length L the run read as round(L * 100 / percent), where it changes.
std::vector<SourceEdit> MovesScaled(std::string_view source,
                                    const std::vector<RecordedCommand>& commands, int percent);

// The forward moves among the first `count` commands left out: a command that stands alone on
// its line goes with its line, one whose bytes do not end with its ")" keeps them and moves 0.
std::optional<std::vector<SourceEdit>> MovesLeftOut(std::string_view source,
                                                    const std::vector<RecordedCommand>& commands,
                                                    std::size_t count);

// The command's text as it reads once the edits that fall inside it are made.
std::string EditedCommandText(std::string_view source, const RecordedCommand& command,
                              const std::vector<SourceEdit>& edits);
