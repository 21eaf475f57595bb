# Front door for players and developers. Every target first makes sure the
# Debian packages it needs are there, then configures and builds with
# CMake + Ninja. make run builds the game alone; make test adds the tests.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
PACKAGE_DIR ?= build-package
FUZZ_SECONDS ?= 60
# The sanitizers stop at the first report; nothing is suppressed.
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

.PHONY: deps deps-game deps-package configure game build run test test-asan fuzz bench \
	contact-sheet package clean

deps-game:
	@bash scripts/install-deps.sh game

deps-package:
	@bash scripts/install-deps.sh package

deps:
	@bash scripts/install-deps.sh test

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

clean:
	@rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(PACKAGE_DIR) zandrel_*.deb
