# What keeps a build from a clean clone short, beside the presets' unity build (source files
# compiled in batches of 16, which parses the headers nearly every file includes once a batch and
# not once a file): lld, which links the test programs in a third of bfd's time.
find_program(NL_LLD ld.lld)
if(NL_LLD)
  add_link_options(-fuse-ld=lld)
endif()
