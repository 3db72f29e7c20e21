// What every tool does with --help and with an option it does not take, before it reads its
// arguments: so that neither is ever taken for a file to read or to write.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// --help anywhere among the arguments: the usage ("usage: NAME ...") is printed on the standard
// output.
bool askedforhelp(int argc, char** argv, const std::string& usage);

// --help prints the usage (exit 0); an argument that looks like an option ("-x", "--x"; a lone
// "-" and negative numbers do not) and is none of options prints one line on the error output
// (exit 2). Nothing when the tool goes on. An option that ends in '=' carries its value in the
// same argument ("--start-mode=").
std::optional<int> answertoolargs(int argc, char** argv, const std::string& usage,
                                  const std::vector<std::string_view>& options);
