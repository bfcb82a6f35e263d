#pragma once

#include <string>
#include <vector>

#include "tests/support/harness/temp_folder.h"

/// Another program, run with no shell between. It is killed if it still runs when this goes.
class Program {
public:
    /// One of ours is found beside the running test, any other on the PATH. Each entry of `environment` is NAME=value,
    /// or a NAME to unset. Its home and its working directory are an empty folder.
    explicit Program(std::vector<std::string> arguments, const std::vector<std::string>& environment = {});
    Program(const Program&) = delete;
    ~Program();

    void WriteLine(const std::string& line) const;
    /// Waits for the next line of its standard output; empty at the end of that.
    std::string ReadLine() const;
    void Signal(int signal) const;
    /// Ends its input and waits. The result is its exit code, or minus the signal that ended it.
    int Finish();
    /// What it has written to standard error.
    std::string Complaints() const;
    const TempFolder& Home() const { return home; }

private:
    TempFolder home;
    int id = 0;
    int input = -1;
    int output = -1;
};
