#pragma once
// The bytes of a whole file, read or written as they are: what a test compares with
// what the code under test stored. A file that cannot be read reads as empty.

#include <string>

std::string readBytes(const std::string& path);
// Replaces the file's contents with bytes.
void writeBytes(const std::string& path, const std::string& bytes);
