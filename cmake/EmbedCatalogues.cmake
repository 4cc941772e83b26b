# Writes a C++ source that holds compiled catalogues as bytes, with the table of them that
# messages/BuiltInCatalogues.h declares (or another table of that layout, named by TABLE).
# Run as: cmake -DOUTPUT=file.cpp -DTABLE=name -DCATALOGUES="cs=cs.mo;..." -P EmbedCatalogues.cmake
set(arrays "")
set(entries "")
set(count 0)
foreach(catalogue IN LISTS CATALOGUES)
  string(REPLACE "=" ";" code_and_path "${catalogue}")
  list(GET code_and_path 0 code)
  list(GET code_and_path 1 path)
  string(MAKE_C_IDENTIFIER "${code}" name)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(([^,]+,){16})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "const unsigned char k_${name}[] = {\n    ${bytes}};\n")
  string(APPEND entries "    {\"${code}\", k_${name}, sizeof k_${name}},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  # A table may not be empty: an entry that no code asks for stands in.
  set(arrays "const unsigned char k_none[] = {0};\n")
  set(entries "    {\"\", k_none, 0},\n")
endif()
file(WRITE "${OUTPUT}.new"
     "// Made by cmake/EmbedCatalogues.cmake from the compiled catalogues.\n"
     "#include \"BuiltInCatalogues.h\"\n\nnamespace {\n${arrays}}  // namespace\n\n"
     "extern const EmbeddedCatalogue ${TABLE}[] = {\n${entries}};\n"
     "extern const std::size_t ${TABLE}Count = ${count};\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
