// The window program started as a user starts it, without a display: it must say so in one
// line and end with status 1, whatever options Qt itself would have taken.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Outcome {
  bool ended;
  int status;
  std::string errors;
};

// Runs the program with the given arguments and no display in its environment.
Outcome StartWithoutDisplay(const std::vector<std::string>& arguments) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    if (entry.starts_with("DISPLAY=") || entry.starts_with("QT_QPA_PLATFORM=") ||
        entry.starts_with("WAYLAND_DISPLAY=")) {
      continue;
    }
    environment.push_back(entry);
  }
  std::vector<std::string> command = {TURTLEDRAW};
  command.insert(command.end(), arguments.begin(), arguments.end());
  auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
  };
  auto argv = pointers(command);
  auto envp = pointers(environment);

  int errors[2];
  if (::pipe2(errors, O_CLOEXEC) != 0) return {false, -1, "pipe failed"};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, errors[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  pid_t child = 0;
  const int spawned =
      ::posix_spawn(&child, TURTLEDRAW, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(errors[1]);
  if (spawned != 0) return {false, -1, "spawn failed"};

  // A program that found a display after all would run until closed: give it a while, then end it.
  int status = 0;
  bool ended = false;
  for (int tries = 0; tries < 300 && !ended; ++tries) {
    ended = ::waitpid(child, &status, WNOHANG) == child;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!ended) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(errors[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(errors[0]);
  return {ended, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), text};
}

TEST(ProgramStart, WithoutADisplaySaysSoAndEndsWithStatusOne) {
  const Outcome outcome = StartWithoutDisplay({});
  ASSERT_TRUE(outcome.ended);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "turtledraw: no display could be opened: DISPLAY is not set\n");
}

TEST(ProgramStart, QtsOwnOptionsAreNotHonoured) {
  // "-platform offscreen" would give Qt a display that needs none.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"-platform", "offscreen"}, {"-reverse"}, {"-style", "fusion"}}) {
    const Outcome outcome = StartWithoutDisplay(arguments);
    ASSERT_TRUE(outcome.ended) << arguments.front();
    EXPECT_EQ(outcome.status, 1) << arguments.front();
    EXPECT_EQ(outcome.errors, "turtledraw: no display could be opened: DISPLAY is not set\n");
  }
}

}  // namespace
