// An option typed as one of a few names, each standing for a value.
#pragma once

#include <CLI/CLI.hpp>
#include <map>
#include <string>

namespace glyphkit {

// Takes one of the names of `choices` and gives the option its value; any
// other word, the values' own numbers among them, is a usage error that lists
// the names. (A CheckedTransformer would also take a value as typed.) The
// caller names the choices in the option's help through its type name.
template <typename Value>
CLI::Validator NameChoice(const std::map<std::string, Value>& choices) {
  return (CLI::IsMember(choices) & CLI::Transformer(choices)).description("");
}

}  // namespace glyphkit
