# The browser build of `brindle` (Emscripten): the content packed beside the
# program and mounted at /content, WebGL 2 under the GLES 3 renderer, Web
# Audio under SDL's audio, IndexedDB (IDBFS) for the preferences, which the
# page mounts before the game starts. The page itself is web/index.html: the
# program is emitted as .js and .wasm only.
target_compile_definitions(brindle_app PUBLIC BRINDLE_CONTENT_DIR="/content")
set_target_properties(brindle PROPERTIES SUFFIX ".js")

# Fonts that content names from Debian's font folder go into the pack at the
# same path, where the game looks for them.
file(GLOB BRINDLE_FONT_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/fonts/*.json)
foreach(asset ${BRINDLE_FONT_ASSETS})
  file(READ ${asset} text)
  string(JSON font GET "${text}" fields file)
  get_filename_component(name ${font} NAME)
  file(GLOB system_font /usr/share/fonts/truetype/*/${name})
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/content/${font} AND system_font)
    target_link_options(brindle PRIVATE "SHELL:--preload-file ${system_font}@${system_font}")
  endif()
endforeach()
target_link_options(brindle PRIVATE
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2"
  "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=64MB"
  "SHELL:-s ENVIRONMENT=web"
  "SHELL:-s EXIT_RUNTIME=0"
  # The run loop of App/ stays as it is: each frame hands the page back to the
  # browser until its next animation frame (SdlBackend). SQLite's sync of the
  # preferences, reached through its file methods, waits so too for IndexedDB
  # to hold the file: a save is kept once it returns.
  "SHELL:-s ASYNCIFY=1" "SHELL:-s ASYNCIFY_STACK_SIZE=65536"
  "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','IDBFS','addRunDependency','removeRunDependency']"
  # SDL's audio asks Emscripten to resume Web Audio at the first touch.
  # (named in a file: their names begin with a dollar, which no command line keeps)
  "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/web-library-functions.json"
  -lidbfs.js)

# The sweep runs under Node, beside the page's tests.
set_target_properties(brindle_float_sweep PROPERTIES SUFFIX ".js")
target_link_options(brindle_float_sweep PRIVATE "SHELL:-s ENVIRONMENT=node" "SHELL:-s WASM_ASYNC_COMPILATION=0")
