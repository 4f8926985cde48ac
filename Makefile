# The way in: `make run` builds the programs and starts the suite, `make test` builds and passes
# every test.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
PREFIX ?= /usr/local
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
CONFIGURE := cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: all build programs test run sanitize install package bench format clean

all: build

# The tests, and GoogleTest with them, are built only once a target needs them (CMake's
# BUILD_TESTING): the programs alone build on a machine without GoogleTest.
programs:
	@[ -f $(BUILD)/CMakeCache.txt ] || $(CONFIGURE) -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j $(JOBS) --target programs

build:
	@grep -qx 'BUILD_TESTING:BOOL=ON' $(BUILD)/CMakeCache.txt 2>/dev/null || \
	  if [ -f $(BUILD)/CMakeCache.txt ]; then cmake -S . -B $(BUILD) -DBUILD_TESTING=ON; \
	  else $(CONFIGURE) -DBUILD_TESTING=ON; fi
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Starts the menu driver; it creates the installation directory on first use.
run: programs
	exec $(BUILD)/bin/vantiro

# Without precompiled headers: every file is seen to include what it uses.
sanitize:
	cmake -S . -B $(SANITIZE_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DVANTIRO_SANITIZE=ON \
	  -DBUILD_TESTING=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS)

# vantiro into PREFIX/bin, the programs it starts into PREFIX/libexec/vantiro, the manual page
# and the documents into PREFIX/share.
install: programs
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package (vantiro_VERSION_ARCH.deb in the build folder), built by CPack.
package: programs
	cd $(BUILD) && cpack -G DEB

# The start-time benchmarks first: the archive and export benchmarks write gigabytes, and the
# machine is busy with them for a while after. A benchmark that fails fails the target.
bench: build
	@status=0; \
	for b in $(BUILD)/bench/process_bench $(BUILD)/bench/terminal_bench $(BUILD)/bench/*_bench; do \
	  case " $$seen " in *" $$b "*) continue;; esac; seen="$$seen $$b"; \
	  [ -x "$$b" ] && { "$$b" || status=1; }; \
	done; exit $$status

format:
	find . -path ./build -prune -o -path ./$(SANITIZE_BUILD) -prune -o \
	  \( -name '*.cpp' -o -name '*.h' \) -print | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
