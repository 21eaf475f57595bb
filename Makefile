# Front door for players and developers. Every target first makes sure the
# Debian packages are there, then configures and builds with CMake + Ninja.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
# The sanitizers stop at the first report; nothing is suppressed.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps configure build run test test-asan fuzz bench contact-sheet clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: build
	@$(BUILD_DIR)/bin/Zandrel

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j2

test-asan: deps
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDREL_SANITIZE=ON > /dev/null
	@$(SANITIZER_ENV) cmake --build $(ASAN_DIR)
	@cd $(ASAN_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j2

fuzz: deps
	@CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DZANDREL_FUZZ=ON > /dev/null
	@cmake --build $(FUZZ_DIR)
	@bash scripts/run-fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: build
	@bash bench/run-all.sh $(BUILD_DIR)

contact-sheet: build
	@cmake --build $(BUILD_DIR) --target contact-sheet

clean:
	@rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR)
