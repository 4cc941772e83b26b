// Permission bits do not stop root, so tests of what an ordinary user may not do run their
// cases in a forked child that has become the user nobody. Run by an ordinary user, the
// cases run directly.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "Exception.h"

inline constexpr uid_t kNobody = 65534;

// Runs the case and returns the message of the Exception it threw, or "" when it threw none.
inline std::string RunUnprivileged(const std::function<void()>& testCase) {
  auto run = [&]() -> std::string {
    try {
      testCase();
      return "";
    } catch (const Exception& error) {
      return error.Message();
    }
  };
  if (::geteuid() != 0) return run();

  int channel[2];
  if (::pipe(channel) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
      ::_exit(2);
    }
    const std::string outcome = run();
    const bool sent =
        ::write(channel[1], outcome.data(), outcome.size()) == ssize_t(outcome.size());
    ::_exit(sent ? 0 : 3);
  }
  ::close(channel[1]);
  std::string outcome;
  char buffer[512];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
    outcome.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the unprivileged child failed";
  return outcome;
}
