#pragma once

#include <string>

namespace Drive {

class Driver;

/// The commands, a line each, for `--help`.
std::string DescribeCommands();

/// Carries out one line of a script and answers with one line of JSON, which tells of a failure too.
std::string RunCommand(Driver& driver, const std::string& line);

}
