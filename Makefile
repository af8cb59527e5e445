# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)
# WERROR=ON makes every warning an error: the tests build so (CI runs `make test`),
# the game's own build does not, so a newer compiler's warning never stops `make play`.
WERROR ?= OFF
test: WERROR = ON

.PHONY: play test deps release debug bench fuzz-build fuzz soak clean

play: deps release
	./build/release/glovemont

test: deps debug release fuzz-build
	cd build/debug && ctest --output-on-failure -j $(JOBS)
	cd build/release && ctest --output-on-failure -j $(JOBS)
	cd build/fuzz && ctest --output-on-failure -j $(JOBS)

deps:
	@bash tools/install-deps

release:
	cmake --preset release -DGLOVEMONT_WERROR=$(WERROR) >/dev/null
	cmake --build --preset release -j $(JOBS)

debug:
	cmake --preset debug -DGLOVEMONT_WERROR=$(WERROR) >/dev/null
	cmake --build --preset debug -j $(JOBS)

bench: deps release
	./build/release/glovemont_bench

# The save-file fuzz targets, built by clang with libFuzzer and the sanitizers.
fuzz-build:
	cmake --preset fuzz -DGLOVEMONT_WERROR=$(WERROR) >/dev/null
	cmake --build --preset fuzz -j $(JOBS)

# A million executions of each of the loader's fuzz targets, and fewer of the
# one that plays every save on for a week, shared among the cores.
FUZZ_RUNS ?= 1000000
FUZZ_PLAY_RUNS ?= 20000
fuzz: deps fuzz-build
	bash tools/run-fuzz $(FUZZ_RUNS) $(JOBS) load_bytes mutate_saves; status=$$?; \
	  bash tools/run-fuzz $(FUZZ_PLAY_RUNS) $(JOBS) play_saves && exit $$status

# Fifty game years, every day checked: five seeds played by the auto-play and
# three by the soak's own manager, who signs, books and takes offers.
SOAK_YEARS ?= 50
SOAK_SEEDS ?= 1,2,3,4,5
SOAK_MANAGED_SEEDS ?= 6,7,8
soak: deps release
	./build/release/glovemont-soak --years $(SOAK_YEARS) --seeds $(SOAK_SEEDS) --managed-seeds $(SOAK_MANAGED_SEEDS)

clean:
	rm -rf build
