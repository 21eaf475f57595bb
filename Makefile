# Front door for players and developers. Every target first makes sure the
# Debian packages it needs are there, then configures and builds with
# CMake + Ninja. make run builds the game alone; make test adds the tests.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
PACKAGE_DIR ?= build-package
FUZZ_SECONDS ?= 60
# make test-debian12 and test-debian13: the base roots and the packages
# installed into them are kept here, so only the first run fetches them; the
# make targets run in the root before its package is made and installed.
RELEASE_CACHE ?= .cache/releases
RELEASE_TARGETS ?= test
# The sanitizers stop at the first report. The only leaks suppressed are a
# system library's one-time allocations, listed with their reasons in
# tests/sanitizers/leaks.supp; nothing of the game's own.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/leaks.supp \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps deps-game deps-package deps-release configure game build run test test-asan fuzz \
	bench contact-sheet package test-debian12 test-debian13 clean

deps-game:
	@bash scripts/install-deps.sh game

deps-package:
	@bash scripts/install-deps.sh package

deps:
	@bash scripts/install-deps.sh test

deps-release:
	@bash scripts/install-deps.sh release

# A new build folder for the game alone; one that holds the tests already
# keeps them.
game: deps-game
	@test -f $(BUILD_DIR)/CMakeCache.txt || \
		cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) -DZANDREL_TESTS=OFF > /dev/null
	@cmake --build $(BUILD_DIR) --target Zandrel

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS) -DZANDREL_TESTS=ON > /dev/null

build: configure
	@cmake --build $(BUILD_DIR)

run: game
	@$(BUILD_DIR)/bin/Zandrel

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j2

test-asan: deps
	@cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZANDREL_SANITIZE=ON > /dev/null
	@$(SANITIZER_ENV) cmake --build $(ASAN_DIR)
	@cd $(ASAN_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j2

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DZANDREL_FUZZ=ON > /dev/null
	@cmake --build $(FUZZ_DIR)
	@bash scripts/run-fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

bench: build
	@bash bench/run-all.sh $(BUILD_DIR)

contact-sheet: game
	@cmake --build $(BUILD_DIR) --target contact-sheet

# The Debian package of the game alone, built in its own folder and copied
# here for apt install ./zandrel_*.deb.
package: deps-package
	@cmake -S . -B $(PACKAGE_DIR) -G Ninja $(CMAKE_FLAGS) -DZANDREL_TESTS=OFF > /dev/null
	@cmake --build $(PACKAGE_DIR)
	@cpack --config $(PACKAGE_DIR)/CPackConfig.cmake -B $(PACKAGE_DIR)/package > /dev/null
	@cp $(PACKAGE_DIR)/package/zandrel_*.deb .
	@ls zandrel_*.deb

# The whole test, package and installed game in a fresh root of the other
# Debian release, on a machine of either.
test-debian12: deps-release
	@bash scripts/test-on-release.sh bookworm build-debian12 $(RELEASE_CACHE) $(RELEASE_TARGETS)

test-debian13: deps-release
	@bash scripts/test-on-release.sh trixie build-debian13 $(RELEASE_CACHE) $(RELEASE_TARGETS)

clean:
	@rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(PACKAGE_DIR) zandrel_*.deb
