# The two commands of the README: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test deps release debug bench clean

play: deps release
	./build/release/glovemont

test: deps debug
	cd build/debug && ctest --output-on-failure -j $(JOBS)

deps:
	@bash tools/install-deps

release:
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

debug:
	cmake --preset debug >/dev/null
	cmake --build --preset debug -j $(JOBS)

bench: deps release
	./build/release/glovemont_bench

clean:
	rm -rf build
