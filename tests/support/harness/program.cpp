/*
 * Runs a child process over two pipes, with its standard error going to a file in its temporary
 * home. The constructor forks; the child goes into Become and never returns, while the parent
 * keeps one end of each pipe. Finish reaps the child and clears the id, after which Signal and a
 * second Finish do nothing.
 */
#include "tests/support/harness/program.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/log.h"

namespace {

constexpr int kCannotStart = 127;

[[noreturn]] void Become(std::vector<std::string> arguments, std::vector<std::string> environment,
                         const TempFolder& home) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves nothing running
    dup2(creat(home.File("stderr").c_str(), S_IRUSR | S_IWUSR), STDERR_FILENO);
    // These go first so that the caller's entries, applied later, win. In glibc, putenv with a
    // bare NAME unsets it.
    environment.insert(environment.begin(), {"HOME=" + home.Path(), "XDG_DATA_HOME", "XDG_CONFIG_HOME"});
    for (std::string& entry : environment) putenv(entry.data());

    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);
    const auto ours = std::filesystem::read_symlink("/proc/self/exe").replace_filename(arguments.front());
    if (chdir(home.Path().c_str()) == 0) {
        // Returns only on failure, and then the PATH is tried.
        execv(ours.c_str(), words.data());
        execvp(words.front(), words.data());
    }
    _exit(kCannotStart);
}

}  // namespace

Program::Program(std::vector<std::string> arguments, const std::vector<std::string>& environment) {
    int toChild[2];
    int fromChild[2];
    // The dup2 copies lose O_CLOEXEC, so the program inherits just those two ends. With a spare
    // write end of its own input it would never see that input end.
    Require(pipe2(toChild, O_CLOEXEC) == 0 && pipe2(fromChild, O_CLOEXEC) == 0, "cannot make a pipe");
    id = fork();
    Require(id >= 0, "cannot start a process");
    if (id == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        Become(std::move(arguments), environment, home);
    }
    close(toChild[0]);
    // While the parent held this end, ReadLine could not reach the end of the output.
    close(fromChild[1]);
    input = toChild[1];
    output = fromChild[0];
}

Program::~Program() {
    // Killing first keeps the wait in Finish from hanging on a program that ignores the end of its
    // input.
    Signal(SIGKILL);
    Finish();
    close(output);
}

void Program::WriteLine(const std::string& line) const {
    dprintf(input, "%s\n", line.c_str());
}

std::string Program::ReadLine() const {
    std::string line;
    // One byte at a time, so nothing after the newline is taken from the pipe and lost to the next
    // call.
    for (char letter = 0; read(output, &letter, 1) == 1 && letter != '\n';) line += letter;
    return line;
}

void Program::Signal(int signal) const {
    if (id > 0) kill(id, signal);
}

int Program::Finish() {
    if (id == 0) return 0;
    close(input);
    int status = 0;
    waitpid(std::exchange(id, 0), &status, 0);
    // An exit with 3 gives 3; a death by SIGKILL gives -9.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string Program::Complaints() const {
    std::ifstream file(home.File("stderr"));
    return {std::istreambuf_iterator<char>(file), {}};
}
