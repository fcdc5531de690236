# Writes the completion from its template with the registry's names:
#   cmake -DREGISTRY=registry.json -DTEMPLATE=barfont-encode.in
#         -DOUTPUT=barfont-encode -P make_completion.cmake
file(READ ${REGISTRY} _json)
string(JSON _count LENGTH "${_json}" symbologies)
math(EXPR _last "${_count} - 1")
set(_names "")
foreach(_i RANGE ${_last})
  string(JSON _name GET "${_json}" symbologies ${_i} name)
  list(APPEND _names ${_name})
endforeach()
list(JOIN _names " " SYMBOLOGIES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
