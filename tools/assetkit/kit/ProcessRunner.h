#pragma once

#include <string>
#include <vector>

// Runs a program found on PATH with the given argument vector (no shell) and waits for it.
// Returns its exit status, or -1 when it could not be started or was killed.
int runProcess(const std::vector<std::string>& arguments);
