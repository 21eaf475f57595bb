# Front door for players and developers. Every target first makes sure the
# Debian packages are there, then configures and builds with CMake + Ninja.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: deps configure build run test bench contact-sheet clean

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

bench: build
	@bash bench/run-all.sh $(BUILD_DIR)

contact-sheet: build
	@cmake --build $(BUILD_DIR) --target contact-sheet

clean:
	@rm -rf $(BUILD_DIR)
