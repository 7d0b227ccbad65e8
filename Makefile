# Brindlecove: the commands a newcomer needs.
#   make run     install what is missing, build a release and play
#   make test    install what is missing, build and run every test
#   make autoplay  two simulated hours of the autoplay player (MINUTES=, OUT=)
PRESET ?= release
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench asan-test autoplay clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET) -j $(JOBS)

run: build
	./build/$(PRESET)/brindlecove $(ARGS)

test: build
	ctest --preset $(PRESET) -j $(JOBS)

MINUTES ?= 120
OUT ?= autoplay-out
autoplay: build
	./build/$(PRESET)/brindlecove --headless --autoplay $(MINUTES) --autoplay-out $(OUT)

asan-test:
	@$(MAKE) --no-print-directory test PRESET=asan

bench: build
	@for b in build/$(PRESET)/bench/*_bench; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

clean:
	rm -rf build
