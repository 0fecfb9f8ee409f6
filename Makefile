# Two commands: `make run` builds and starts the program, `make test` builds and runs the tests.
# (./run and ./test do the same on a machine that has no make yet.) Each target installs the
# Debian packages it needs and the machine lacks.
PRESET ?= default
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all display deps test-deps package-deps bench-deps configure build run test bench package clean

all: build

display:
	@./tools/needs-display

deps:
	@./tools/install-deps

# After deps, so that under make -j only one apt-get runs at a time.
test-deps: deps
	@./tools/install-deps --test

package-deps: deps
	@./tools/install-deps --package

bench-deps: deps
	@./tools/install-deps --bench

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

# The program keeps its entry file in the folder it was started in, so it runs in a folder of its own.
# Where no display is there it cannot start at all, which is said before anything is built.
run: display build
	mkdir -p $(BUILD_DIR)/run
	cp resources/email.hlp $(BUILD_DIR)/run/email.hlp
	cd $(BUILD_DIR)/run && ../tovrel95

test: test-deps build
	ctest --preset $(PRESET) -j $(JOBS)

bench: bench-deps build
	./bench/run-bench $(BUILD_DIR)
	./bench/run-conversion-bench $(BUILD_DIR)
	./bench/run-export-bench $(BUILD_DIR)
	./bench/run-long-line-bench $(BUILD_DIR)

package: package-deps build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)
