# How the browser build compiles (Emscripten): its C++ library names the
# coroutine types only under std::experimental, which web-include/ brings into std.
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/web-include)
# Its inline JavaScript names arguments $0, $1.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension)
