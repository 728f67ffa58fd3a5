// The standard streams of the command.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/com/hresult.h"

namespace plover::host {

// Makes a write that cannot succeed fail, where it would end the process or hit a wrong file.
void PrepareConsole();

// Fails when anything written to standard output so far has not arrived.
HRESULT FlushOutput();

// A message on standard error, after the name of the program. It may quote the user's data.
void Tell(std::string_view message);

// Rows of the same length on standard output, in columns that are aligned on the left.
void PrintColumns(const std::vector<std::vector<std::string>>& rows);

}  // namespace plover::host
