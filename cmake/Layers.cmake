# The one table of layers, lowest first. Each entry is a folder that is one library;
# entries joined by commas are peers on one layer. A folder may include its own files and
# those of the layers below it, never a layer above nor a peer. The build adds the folders
# in this order and the include check reads the same table.
set(TESS_LAYERS
  engine/math
  engine/core
  engine/io
  engine/ui
  "engine/physics,engine/render,engine/audio"
  platform/backend
  "platform/xr,platform/headset,platform/services"
  platform/sim
  platform/desktop
  core
  meshing
  puzzle
  interaction
  input
  play
  ui
  menus
  audio
  mixed_reality
  editor
  online
  devtools
  devtools/common
  "devtools/puzzlegen,devtools/soundgen,devtools/hapticgen,devtools/shadowgen"
  devtools/puzzlepictures
  flows
  scene
  app)

# Test and benchmark folders with the layer each one tests: it may include that layer and
# below, and test folders of that layer and below.
set(TESS_TEST_LAYERS
  tests/support=engine/core
  tests/engine_math=engine/math
  tests/engine_core=engine/core
  tests/engine_io=engine/io
  tests/engine_physics=engine/physics
  tests/engine_render=engine/render
  tests/engine_audio=engine/audio
  tests/platform=platform/sim
  tests/platform_desktop=platform/desktop
  tests/core_base=core
  tests/meshing=meshing
  tests/puzzle=puzzle
  tests/render_gl=puzzle
  tests/interaction=interaction
  tests/input=input
  tests/play=play
  tests/play_support=play
  tests/ui=ui
  tests/online=online
  tests/content=devtools/puzzlegen
  tests/puzzlepictures=devtools/puzzlepictures
  tests/soundgen=devtools/soundgen
  tests/hapticgen=devtools/hapticgen
  tests/shadowgen=devtools/shadowgen
  tests/audio=audio
  tests/devtools=devtools
  tests/core_save=flows
  tests/core=scene
  tests/startup=scene
  tests/desktop_mock=scene
  bench/engine_core=engine/core
  bench/engine_physics=engine/physics
  bench/engine_audio=engine/audio
  bench/puzzle=puzzle
  bench/play=play
  bench/level=scene
  bench/render_gl=puzzle)
