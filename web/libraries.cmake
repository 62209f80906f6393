# The libraries of glyphkit's module in the browser: zlib, libpng, brotli,
# woff2 and FreeType built for WebAssembly from Debian's source packages by
# tools/web-libraries.sh (GLYPH_WEB_LIBRARIES, its prefix), and the
# header-only command-line and JSON libraries of this machine. They take the
# names the desktop build finds them by, so the folders build the same way
# for both.
set(GLYPH_WEB_LIBRARIES "" CACHE PATH "The prefix tools/web-libraries.sh built the module's libraries into")
if(NOT GLYPH_WEB_LIBRARIES OR NOT EXISTS ${GLYPH_WEB_LIBRARIES}/lib/libfreetype.a)
  message(FATAL_ERROR "The pages need GLYPH_WEB_LIBRARIES: build them with tools/web-build.sh")
endif()
set(web_lib ${GLYPH_WEB_LIBRARIES}/lib)
set(web_include ${GLYPH_WEB_LIBRARIES}/include)

function(glyph_web_library name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include};${ARGV2}"
                                           INTERFACE_LINK_LIBRARIES "${ARGV1}")
endfunction()
glyph_web_library(ZLIB::ZLIB ${web_lib}/libz.a)
glyph_web_library(PNG::PNG "${web_lib}/libpng16.a;ZLIB::ZLIB")
glyph_web_library(Brotli::common ${web_lib}/libbrotlicommon-static.a)
glyph_web_library(Brotli::decoder "${web_lib}/libbrotlidec-static.a;Brotli::common")
glyph_web_library(Brotli::encoder "${web_lib}/libbrotlienc-static.a;Brotli::common")
glyph_web_library(Woff2::encoder "${web_lib}/libwoff2enc.a;${web_lib}/libwoff2common.a;Brotli::encoder")
glyph_web_library(Freetype::Freetype "${web_lib}/libfreetype.a;PNG::PNG;Brotli::decoder;ZLIB::ZLIB"
                  ${web_include}/freetype2)

# CLI11 and nlohmann-json are headers alone: the browser's toolchain takes
# them from a folder that holds them and nothing else of the machine's.
set(host_headers ${CMAKE_BINARY_DIR}/host_headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder CLI nlohmann)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: tools/web-build.sh installs its package")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
