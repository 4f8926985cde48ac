// Start-to-exit times: each program of a scripted test against /bin/true, whole tests through
// the menu driver against as many /bin/true starts, and how meallog, nutricalc and reporter
// grow with the size of the test; each with the installation on the disk and in memory, and the
// syncs that make the difference.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bench/bench_support.h"
#include "bench/recorded_test.h"
#include "common/dos_fs.h"

using namespace vt::bench;

namespace {

constexpr double kProgramGoal = 1.5;  // times /bin/true
constexpr double kWholeGoal = 2.0;    // times as many /bin/true starts
constexpr int kWholeProcesses = 10;   // the driver and the nine programs of a test

// Wall times and processor-time ratio of a paired figure.
std::string detail(const Paired& p, const std::string& reference) {
  char cpu[48];
  std::snprintf(cpu, sizeof cpu, "; processor time %.2fx", p.cpuRatio.median);
  return millis(p.subject) + " against " + reference + " " + millis(p.reference) + cpu;
}

// A step of its own for a program outside the test, started in a new installation.
Step standalone(const fs::path& bin, const fs::path& work, const RecordedTest& test,
                const std::string& program, const std::string& keys) {
  Step step;
  step.program = program;
  step.before = test.pristine;
  const fs::path stage = work / ("stage-" + program);
  copyTree(test.pristine, stage);
  step.keys = recordKeys(bin, program, stage, keys, 0);
  step.leaves = {"printer.txt"};
  return step;
}

// Lines of the organised report a reporter step saved (its P1 file).
double reportLines(const Step& reporter, const fs::path& after) {
  for (const std::string& f : reporter.leaves)
    if (f.size() > 2 && f.compare(f.size() - 2, 2, "P1") == 0)
      return static_cast<double>(vt::splitLines(readBytes(after / f)).size());
  fail("reporter left no P1");
}

// The report of a test made as long as the analysis text may be: 99 lines (the organisation
// takes no more), the test's own non-empty lines over and over.
Step longerReport(const fs::path& bin, const fs::path& work, const Step& reporter, double* lines) {
  Step step = reporter;
  step.before = work / "reporter-longer";
  copyTree(reporter.before, step.before);
  const fs::path temp = step.before / "TEMPSTOR";
  std::vector<std::string> text;
  for (const std::string& line : vt::splitLines(readBytes(temp / "strfile")))
    if (!line.empty()) text.push_back(line);
  std::string more;
  for (size_t i = 0; i < 99; ++i) more += text[i % text.size()] + "\r\n";
  writeBytes(temp / "strfile", more);
  writeBytes(temp / "count", " 99 \r\n");
  const fs::path stage = work / "stage-longer-report";
  copyTree(step.before, stage);
  step.keys = recordKeys(bin, "reporter", stage, "", 5000);
  *lines = reportLines(step, stage);
  return step;
}

void scaling(const std::string& name, const Paired& p, double bigger, double smaller,
             const std::string& unit) {
  char cost[64], sizes[160];
  std::snprintf(cost, sizeof cost, "%.1f us per %s",
                (p.subject.median - p.reference.median) * 1e6 / (bigger - smaller), unit.c_str());
  std::snprintf(sizes, sizeof sizes, "%s at %g, %s at %g", millis(p.subject).c_str(), bigger,
                millis(p.reference).c_str(), smaller);
  figure(name, cost, "none (shows the growth)", sizes);
}

// A figure taken in every place, each time in a run folder there: the subject and its
// reference timed in alternation.
std::vector<Paired> inEachPlace(const std::vector<Place>& where, const std::string& what,
                                const std::function<Outcome(const fs::path& run)>& subject,
                                const std::function<Outcome(const fs::path& run)>& reference) {
  std::vector<Paired> out;
  for (const Place& place : where) {
    usePlace(place);
    // The disk idle first: what the figure before left to write (a disk figure's thousand syncs,
    // the files of another benchmark) is written before this one's rounds, not during them.
    ::sync();
    const fs::path run = place.dir / "run";
    out.push_back(paired(
        what + " (" + place.name + ")", [&] { return subject(run); },
        [&] { return reference(run); }));
  }
  return out;
}

// The syncs a run makes, counted in the last place (the memory folder when there is one), and
// what they cost on the disk: the difference of the two places.
void syncFigure(
    const std::string& name, const std::vector<Place>& where, const std::vector<Paired>& timed,
    const std::function<Outcome(const fs::path& run, const std::vector<std::string>& wrap)>& run) {
  const Place& place = where.back();
  usePlace(place);
  const SyncCount count = countSyncs(
      place.dir / "syncs.trace", [&](const auto& wrap) { return run(place.dir / "run", wrap); });
  if (!count.counted) {
    figure(name + ", syncs", "not counted", "none", "strace is not on this machine");
    return;
  }
  std::string detail;
  if (timed.size() > 1) {
    const double extra = (timed[0].subject.median - timed[1].subject.median) * 1000;
    char buf[96];
    std::snprintf(buf, sizeof buf, "the disk adds %.2f ms", extra);
    detail = buf;
    if (count.syncs > 0) {
      std::snprintf(buf, sizeof buf, ", %.2f ms a sync", extra / static_cast<double>(count.syncs));
      detail += buf;
    }
  }
  figure(name + ", syncs", std::to_string(count.syncs), "none (the price of durability)", detail);
}

}  // namespace

int main(int, char** argv) {
  cleanEnvironment();
  const fs::path bin = binDir(argv[0]);
  std::string memoryMissing;
  const std::vector<Place> where = places("process", &memoryMissing);
  const fs::path work = where.front().dir;
  std::printf("Recording the scripted tests ...\n");
  const RecordedTest shortTest = recordTest(bin, work / "short", "short food intake", {2, 3});
  const RecordedTest longTest = recordTest(bin, work / "long", "7 days x 25 foods", {7, 25});
  std::printf(
      "%d rounds per figure after %d untimed, each round subject then reference; median "
      "(min-max)\n",
      rounds(), kWarmUpRounds);
  std::printf("Every figure is taken with the installation in each of these folders:\n");
  for (const Place& place : where)
    std::printf("  %-8s %s (%s)\n", place.name.c_str(), place.dir.c_str(), place.kind.c_str());
  if (!memoryMissing.empty()) std::printf("  %-8s %s\n", "memory", memoryMissing.c_str());
  std::printf(
      "In memory a sync costs nothing: that figure is the process floor, the programs' own\n"
      "work; the disk's figure adds the syncs that keep each file written whole.\n");

  heading("A program's start to exit, scripted (" + shortTest.name + "), against /bin/true");
  std::vector<Step> programs = shortTest.steps;
  programs.push_back(standalone(bin, work, shortTest, "guide", "1      y"));
  programs.push_back(standalone(bin, work, shortTest, "dealform", "   y"));
  std::vector<Spread> worst(where.size());
  for (const Step& step : programs) {
    const std::vector<Paired> timed = inEachPlace(
        where, step.program, [&](const fs::path& run) { return replayStep(bin, step, run); },
        [&](const fs::path& run) { return trueStarts(run, 1); });
    for (size_t i = 0; i < where.size(); ++i) {
      const Paired& p = timed[i];
      if (p.ratio.median > worst[i].median) worst[i] = p.ratio;
      figure(step.program + ", " + where[i].name, ratio(p.ratio),
             goalWithin(kProgramGoal, p.ratio.median), detail(p, "/bin/true"));
    }
    syncFigure(step.program, where, timed, [&](const fs::path& run, const auto& wrap) {
      return replayStep(bin, step, run, wrap);
    });
  }
  {
    Command hello;
    hello.exe = (fs::path(argv[0]).parent_path() / "hello_world").string();
    const std::vector<Paired> timed = inEachPlace(
        where, "hello world", [&](const fs::path&) { return runCommand(hello); },
        [&](const fs::path& run) { return trueStarts(run, 1); });
    for (size_t i = 0; i < where.size(); ++i)
      figure("(a C++ hello world, " + where[i].name + ")", ratio(timed[i].ratio), "none",
             detail(timed[i], "/bin/true"));
  }
  for (size_t i = 0; i < where.size(); ++i)
    figure("worst program, " + where[i].name, ratio(worst[i]),
           goalWithin(kProgramGoal, worst[i].median));

  heading("A whole scripted test through the driver against 10 /bin/true starts");
  for (const RecordedTest* test : {&shortTest, &longTest}) {
    const std::vector<Paired> timed = inEachPlace(
        where, test->name, [&](const fs::path& run) { return replayWhole(bin, *test, run); },
        [&](const fs::path& run) { return trueStarts(run, kWholeProcesses); });
    for (size_t i = 0; i < where.size(); ++i)
      figure(test->name + ", " + where[i].name, ratio(timed[i].ratio),
             goalWithin(kWholeGoal, timed[i].ratio.median), detail(timed[i], "10 x /bin/true"));
    syncFigure(test->name, where, timed, [&](const fs::path& run, const auto& wrap) {
      return replayWhole(bin, *test, run, wrap);
    });
  }

  heading("Cost with the size of the test (" + longTest.name + " against " + shortTest.name + ")");
  for (const char* program : {"meallog", "nutricalc"}) {
    const Step& big = longTest.step(program);
    const Step& small = shortTest.step(program);
    const std::vector<Paired> timed = inEachPlace(
        where, program, [&](const fs::path& run) { return replayStep(bin, big, run); },
        [&](const fs::path& run) { return replayStep(bin, small, run); });
    for (size_t i = 0; i < where.size(); ++i)
      scaling(std::string(program) + ", " + where[i].name, timed[i], longTest.intake.foods(),
              shortTest.intake.foods(), "food");
  }
  {
    const Step& reporter = shortTest.step("reporter");
    double longerLines = 0;
    const Step longer = longerReport(bin, work, reporter, &longerLines);
    const std::vector<Paired> timed = inEachPlace(
        where, "reporter", [&](const fs::path& run) { return replayStep(bin, longer, run); },
        [&](const fs::path& run) { return replayStep(bin, reporter, run); });
    for (size_t i = 0; i < where.size(); ++i)
      scaling("reporter, " + where[i].name, timed[i], longerLines,
              reportLines(reporter, shortTest.after), "report line");
  }
  finish(where);
  return 0;
}
