# cmake -DSHIPPED=dir -DOVERLAY=dir -DOUT=dir -P OverlayResources.cmake
# A resources folder for a test: the shipped content with the test's own files laid over it.
file(REMOVE_RECURSE "${OUT}")
file(COPY "${SHIPPED}/" DESTINATION "${OUT}")
file(COPY "${OVERLAY}/" DESTINATION "${OUT}" PATTERN "README.md" EXCLUDE)
