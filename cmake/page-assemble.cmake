# Lays out the page in its folder after each build of the program:
#   cmake -DAPPNAME=numbrook -DPROGRAM_NAME=Numbrook -DLINK_DIR=... -DWEB_DIR=... -DICONS=...
#         -DPAGE_TRANSLATIONS=... -DPAGE_DIR=... -P cmake/page-assemble.cmake
# LINK_DIR holds what the link wrote (APPNAME.js, APPNAME.wasm, Qt's loader,
# and Qt's sample page, which stays there); WEB_DIR receives the program's own
# page, its manifest, its icons and the service worker that keeps them for
# use without the network, named for this build by the files' contents.
# PROGRAM_NAME is the program's name that the page and its manifest show;
# PAGE_TRANSLATIONS a file of the page's words in each language, as
# tools/pagetranslations.py writes it; PAGE_DIR the folder of the page's own
# files (its HTML, manifest, service worker and words).
set(page_dir ${PAGE_DIR})
file(MAKE_DIRECTORY ${WEB_DIR})
foreach(file ${APPNAME}.js ${APPNAME}.wasm qtloader.js)
    file(COPY_FILE ${LINK_DIR}/${file} ${WEB_DIR}/${file} ONLY_IF_DIFFERENT)
endforeach()
# The page's own words in every language (pagetexts.js), with the words of
# each translation that PAGE_TRANSLATIONS names.
file(READ ${PAGE_TRANSLATIONS} PAGE_TRANSLATIONS)
file(READ ${page_dir}/pagetexts.js page_texts)
string(CONFIGURE "${page_texts}" PAGE_TEXTS_SCRIPT @ONLY)
configure_file(${page_dir}/numbrook.html.in ${WEB_DIR}/${APPNAME}.html @ONLY)
configure_file(${page_dir}/numbrook.webmanifest.in ${WEB_DIR}/${APPNAME}.webmanifest @ONLY)
file(COPY_FILE ${ICONS}/128/numbrook.png ${WEB_DIR}/${APPNAME}.png ONLY_IF_DIFFERENT)
foreach(size 192 512)
    file(COPY_FILE ${ICONS}/${size}/numbrook.png ${WEB_DIR}/${APPNAME}-${size}.png ONLY_IF_DIFFERENT)
endforeach()
file(REMOVE ${WEB_DIR}/qtlogo.svg)

set(PAGE_FILES "")
set(build_digest "")
foreach(file ${APPNAME}.html ${APPNAME}.js ${APPNAME}.wasm qtloader.js ${APPNAME}.webmanifest
             ${APPNAME}.png ${APPNAME}-192.png ${APPNAME}-512.png)
    file(SHA256 ${WEB_DIR}/${file} digest)
    string(APPEND PAGE_FILES "\n  '${file}': '${digest}',")
    string(APPEND build_digest ${digest})
endforeach()
string(APPEND PAGE_FILES "\n")
string(SHA256 PAGE_BUILD "${build_digest}")
string(SUBSTRING ${PAGE_BUILD} 0 16 PAGE_BUILD)
configure_file(${page_dir}/service-worker.js.in ${WEB_DIR}/service-worker.js @ONLY)
