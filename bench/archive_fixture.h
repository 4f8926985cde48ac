// The archive benchmark's set-up and untimed parts: the median of repeated timings, a stored
// symptom test written as the symptom programs leave it, and a command started to its end.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vt::bench {

// The median of `runs` timings of f, in milliseconds.
double medianMs(int runs, const std::function<void()>& f);

// Lines written with the suite's line ends.
void put(const std::filesystem::path& file, const std::vector<std::string>& lines);

// A symptom test of three programs' answer files, as the symptom programs leave them.
void putTest(const std::filesystem::path& vantdata, const std::string& stem);

// `program` with its arguments, its output thrown away; returns when it has ended.
void runToEnd(const std::string& program, std::vector<std::string> args);

}  // namespace vt::bench
