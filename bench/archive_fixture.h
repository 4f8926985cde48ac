// The archive benchmark's set-up and untimed parts: the median of repeated timings, and a stored
// symptom test written as the symptom programs leave it.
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

}  // namespace vt::bench
