# cmake -DSHIPPED=dir -DOVERLAY=dir -DOUT=dir -P OverlayResources.cmake
# A resources folder for a test: the shipped content with the test's own files laid over it.
file(REMOVE_RECURSE "${OUT}")
file(COPY "${SHIPPED}/" DESTINATION "${OUT}")
# Each file of the overlay is copied over its shipped namesake whatever the two files' times: a copy
# by file(COPY) is skipped when the times match to the second, as they do after a checkout.
file(GLOB_RECURSE overlay RELATIVE "${OVERLAY}" "${OVERLAY}/*")
list(REMOVE_ITEM overlay "README.md")
foreach(path IN LISTS overlay)
  get_filename_component(folder "${OUT}/${path}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${OVERLAY}/${path}" "${OUT}/${path}")
endforeach()
