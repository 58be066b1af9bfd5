# The target `assets`: everything under TARNWICK_ASSET_DIR, each piece remade only when its sources change.

set(sources ${PROJECT_SOURCE_DIR}/assets)
set(packages ${PROJECT_SOURCE_DIR}/node_modules)
set(baked "")

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
if(NOT EXISTS ${packages}/@lobehub/fluent-emoji-3d OR NOT EXISTS ${packages}/@fontsource/lilita-one)
    find_program(NPM npm REQUIRED)
    message(STATUS "Installing the picture package and the typeface")
    execute_process(COMMAND ${NPM} ci --no-audit --no-fund WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endif()

file(GLOB picture_lists CONFIGURE_DEPENDS ${sources}/art/*/pictures.json)
set(index_parts "")
foreach(list IN LISTS picture_lists)
    cmake_path(GET list PARENT_PATH folder)
    cmake_path(GET folder FILENAME group)
    set(part ${CMAKE_CURRENT_BINARY_DIR}/${group}.index)
    add_custom_command(OUTPUT ${part}
        COMMAND tarnwick-bake group ${folder} ${packages} ${TARNWICK_ASSET_DIR}/art ${part}
        DEPENDS tarnwick-bake ${list} ${PROJECT_SOURCE_DIR}/package-lock.json
        DEPFILE ${part}.d
        COMMENT "Baking the pictures of ${group}" VERBATIM)
    list(APPEND index_parts ${part})
endforeach()
add_custom_command(OUTPUT ${TARNWICK_ASSET_DIR}/art/index.txt
    COMMAND tarnwick-bake index ${TARNWICK_ASSET_DIR}/art/index.txt ${index_parts}
    DEPENDS ${index_parts}
    COMMENT "Writing the picture index" VERBATIM)
list(APPEND baked ${TARNWICK_ASSET_DIR}/art/index.txt)

add_custom_command(OUTPUT ${TARNWICK_ASSET_DIR}/icon.png
    COMMAND tarnwick-bake icon ${sources}/art/app ${packages} ${TARNWICK_ASSET_DIR}/icon.png
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/app.index
    COMMENT "Baking the icon" VERBATIM)
list(APPEND baked ${TARNWICK_ASSET_DIR}/icon.png)

# Music is compressed; effects are not, so that they load at once.
file(GLOB scores CONFIGURE_DEPENDS ${sources}/sound/*.json)
foreach(score IN LISTS scores)
    cmake_path(GET score STEM name)
    set(sound ${TARNWICK_ASSET_DIR}/sound/${name}.wav)
    if(name MATCHES "^background")
        cmake_path(REPLACE_EXTENSION sound .ogg)
    endif()
    add_custom_command(OUTPUT ${sound}
        COMMAND tarnwick-bake sound ${score} ${sound}
        DEPENDS tarnwick-bake ${score}
        COMMENT "Baking the sound ${name}" VERBATIM)
    list(APPEND baked ${sound})
endforeach()

function(copy_asset from to)
    add_custom_command(OUTPUT ${TARNWICK_ASSET_DIR}/${to}
        COMMAND ${CMAKE_COMMAND} -E copy ${from} ${TARNWICK_ASSET_DIR}/${to}
        DEPENDS ${from}
        COMMENT "Copying ${to}" VERBATIM)
    set(baked ${baked} ${TARNWICK_ASSET_DIR}/${to} PARENT_SCOPE)
endfunction()

set(typeface ${packages}/@fontsource/lilita-one)
copy_asset(${typeface}/files/lilita-one-latin-400-normal.woff fonts/main.woff)
copy_asset(${typeface}/files/lilita-one-latin-ext-400-normal.woff fonts/extended.woff)
copy_asset(${typeface}/LICENSE fonts/LICENSE)

foreach(folder config levels)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${sources}/${folder}/*)
    if(files)
        # The list of names changes when a file is removed, which no remaining file's date would show.
        set(names ${CMAKE_CURRENT_BINARY_DIR}/${folder}.names)
        file(CONFIGURE OUTPUT ${names} CONTENT "${files}" @ONLY)
        add_custom_command(OUTPUT ${folder}.stamp
            COMMAND ${CMAKE_COMMAND} -E rm -rf ${TARNWICK_ASSET_DIR}/${folder}
            COMMAND ${CMAKE_COMMAND} -E copy_directory ${sources}/${folder} ${TARNWICK_ASSET_DIR}/${folder}
            COMMAND ${CMAKE_COMMAND} -E touch ${folder}.stamp
            DEPENDS ${files} ${names}
            COMMENT "Copying ${folder}" VERBATIM)
        list(APPEND baked ${folder}.stamp)
    endif()
endforeach()

add_custom_target(assets ALL DEPENDS ${baked})
install(DIRECTORY ${TARNWICK_ASSET_DIR} DESTINATION share)
