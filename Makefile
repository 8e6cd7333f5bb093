# The commands of the project. Each installs the packages that it lacks first.
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)
CTEST = ctest --parallel $(JOBS) --output-on-failure --no-tests=error
SOURCES = $(shell find src tools tests bench fuzz -name '*.h' -o -name '*.cpp')

# Lets ccache work with the precompiled header.
export CCACHE_SLOPPINESS = pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: run build test check check-format check-layers check-tidy check-desktop check-address check-thread format routes
.PHONY: falls bench
.PHONY: fuzz install packages clean
.NOTPARALLEL:
.PRECIOUS: build/%/build.ninja

run: build
	build/release/bin/pelmo

build: build/release/build.ninja
	cmake --build build/release --parallel $(JOBS)

test: build
	$(CTEST) --test-dir build/release

check: check-format check-layers check-tidy check-desktop check-address check-thread

check-format: packages
	@clang-format-16 --dry-run --Werror $(SOURCES)

check-layers:
	@tools/check-layers.sh

check-tidy: build
	run-clang-tidy-16 -quiet -j $(JOBS) -p build/release '^$(CURDIR)/(src|tools)/' > build/tidy.log 2>&1 \
		|| { grep -A3 'error:' build/tidy.log; exit 1; }

# The tests as on a developer's desktop: on a live display of their own, with SDL's drivers named.
check-desktop: build
	tools/check-desktop.sh build/release $(JOBS)

check-address check-thread: check-%: build/%/build.ninja
	cmake --build build/$* --parallel $(JOBS)
	$(CTEST) --preset $*

format: packages
	@clang-format-16 -i $(SOURCES)

# Finds the stored routes again, or those named: make routes ROUTES="intro.default moss1.nightmare"
ROUTES ?= $(filter-out %.hints,$(basename $(notdir $(wildcard routes/*.json))))
routes: build
	@printf -- '--level %s --challenge %s\n' $(subst ., ,$(ROUTES)) \
		| xargs -P $(JOBS) -L 1 build/release/bin/pelmo-drive --routes-dir routes --find-route

# How far a near miss of each move of the stored routes falls, and a newcomer's jump in each level, or of those named:
# make falls ROUTES="first-light.default". SEED=N draws the same misses again, SEEDS="$(seq 20)" each of those; the
# newcomer, whom the seed does not change, jumps once for each route.
SEEDS ?= $(SEED)
falls: build
	@for route in $(ROUTES); do newcomer=; for seed in $(or $(SEEDS),any); do \
		echo --level $${route%.*} --challenge $${route#*.} $$(test $$seed = any || echo --miss-seed $$seed) $$newcomer; \
		newcomer=--route-only; done; done | xargs -P $(JOBS) -L 1 build/release/bin/pelmo-drive --falls

bench: build
	cmake --build build/release --parallel $(JOBS) --target pelmo-bench pelmo-figures
	build/release/bin/pelmo-bench
	build/release/bin/pelmo-figures
	@xvfb-run -a bench/minimised.sh build/release/bin/pelmo

# Each target for FUZZ_SECONDS, side by side, on the release build's content: make fuzz FUZZ_TARGETS=cloud
FUZZ_SECONDS ?= 600
FUZZ_TARGETS ?= preferences progress resume achievements cloud bundle templates assets
fuzz: build build/fuzz/build.ninja
	cmake --build build/fuzz --parallel $(JOBS) --target pelmo-fuzz
	ln -sfn ../release/share build/fuzz/share
	@printf '%s\n' $(FUZZ_TARGETS) | xargs -P $(JOBS) -L 1 fuzz/run.sh $(FUZZ_SECONDS)

install: build
	cmake --install build/release --prefix $(PREFIX)

build/%/build.ninja: CMakePresets.json | packages
	cmake --preset $*

packages:
	@tools/install-packages.sh

clean:
	rm -rf build
