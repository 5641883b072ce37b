/*
 * Runs the built program as a child process for the end-to-end tests. Standard input comes from a
 * temporary file. Standard output and error go to temporary files, which are read back after the
 * child exits and then removed.
 */
#include "program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace evap::cli {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Retries a wait cut short by a signal. Returns the exit code, or -1 when the wait fails or the
// child did not exit normally, for example when a signal ended it.
int WaitFor(pid_t pid) {
  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
}

}  // namespace

std::string WriteTempFile(const std::string& name, const std::string& bytes) {
  // Tests may run in parallel processes: the process id keeps their files apart.
  const std::string path =
      testing::TempDir() + "evapindex_" + std::to_string(getpid()) + "_" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// The standard streams go through files, so that nothing can block; only the
// closed-pipe case uses a pipe, whose reading end is closed before the start.
ProgramRun RunProgram(const std::vector<std::string>& arguments, const std::string& input,
                      Stdout stdout_to) {
  const std::string in = WriteTempFile("stdin", input);
  const std::string out = WriteTempFile("stdout", "");
  const std::string err = WriteTempFile("stderr", "");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int pipe_ends[2] = {-1, -1};
  // The reading end is closed before the spawn, so the child's writes to standard output find no
  // reader.
  if (stdout_to == Stdout::kPipeNobodyReads) {
    EXPECT_EQ(pipe(pipe_ends), 0);
    close(pipe_ends[0]);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], 1);
  } else {
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  // posix_spawn needs a null-terminated array of mutable char pointers, built here over strings
  // that live until the call returns; the program path also serves as argv[0].
  std::vector<std::string> words = {EVAPINDEX_PATH};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words)
    argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, EVAPINDEX_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its copy of the writing end; the child keeps its own as standard output.
  if (pipe_ends[1] >= 0) close(pipe_ends[1]);
  EXPECT_EQ(spawned, 0) << "cannot start " << EVAPINDEX_PATH;
  if (spawned != 0) return {};
  ProgramRun run;
  run.status = WaitFor(pid);
  // In the pipe case nothing is captured, and output stays empty.
  if (stdout_to == Stdout::kCaptured) run.output = ReadFile(out);
  run.messages = ReadFile(err);
  for (const std::string& path : {in, out, err})
    std::remove(path.c_str());
  return run;
}

}  // namespace evap::cli
