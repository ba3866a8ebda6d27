#pragma once
// The name of a parameterised case, made from the text it holds, so that a reader of
// the test list sees the case and `ctest -R` can pick it: letters and digits stay,
// a carriage return reads "Cr" and a line feed "Lf", and any other run of characters
// becomes one "_" between words. No text at all reads "Empty".
//
//     caseName("a\r\nb")    // "a_Cr_Lf_b"
//     caseName("640,480")   // "640_480"

#include <string>
#include <string_view>

std::string caseName(std::string_view text);
