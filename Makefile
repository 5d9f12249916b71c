# A thin front for the CMake presets. Every target first installs the packages that are missing.

BIN := build/release/bin
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
SOURCES = $(shell find src sandbox tools tests bench -name '*.h' -o -name '*.cpp')

# $(call build,PRESET,TARGETS)
build = cmake --preset $(1) --log-level=WARNING && cmake --build build/$(1) -j $(JOBS) --target $(2)

.PHONY: all run test sanitize lint format bench gallery fuzz packages clean

all: packages
	$(call build,release,programs)

run: packages
	$(call build,release,zelto zelto-sandbox)
	scripts/run-with-sandbox $(BIN)

test: packages
	$(call build,release,all)
	ctest --preset release -j $(JOBS)

sanitize: packages
	$(call build,sanitize,tests)
	ctest --preset sanitize -j $(JOBS)

lint: packages
	@clang-format-16 --dry-run --Werror $(SOURCES)
	scripts/check_layers.py
	scripts/check_type_names.py

format: packages
	@clang-format-16 -i $(SOURCES)

bench: all
	$(BIN)/zelto-bench

gallery: packages
	$(call build,release,all)
	rm -rf build/gallery && mkdir -p build/gallery
	ZELTO_GALLERY=$(CURDIR)/build/gallery ctest --preset release -j $(JOBS)
	$(BIN)/zelto-contact-sheet build/gallery

fuzz: packages
	$(call build,fuzz,fuzzers)
	scripts/fuzz build/fuzz $(FUZZ_SECONDS)

packages:
	@scripts/install-packages

clean:
	rm -rf build
