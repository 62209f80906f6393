# shellcheck shell=bash
# glyphplay steps through glyphora's screen, named by what they do; each
# prints its lines of a script. Source it:
#
#   source "$(dirname "$0")/glyphora_steps.sh"
#   { steps_close_banner; steps_load Font f.psf; steps_save_as g.fon; } >script.txt
#
#   steps_close_banner      the start banner closed
#   steps_paint_pixel       colour 255 picked, the grid's top left pixel painted
#   steps_load ITEM NAME    LOAD > ITEM (Font or Bitmap), "YEAH!!!", NAME typed
#   steps_save              SAVE of the name offered
#   steps_save_as NAME      SAVE, NAME typed over the offered name
# Each ends with a settle. The places are those of the screen's layout.

steps_close_banner() {
  printf 'settle\nclick 230 62\nsettle\n'
}

steps_paint_pixel() {
  printf 'click 319 199\nsettle\nclick 203 111\nsettle\n'
}

steps_load() {
  local item_y
  case $1 in
    Font) item_y=37 ;;
    Bitmap) item_y=49 ;;
    *) echo "steps_load: no LOAD item $1" >&2; return 1 ;;
  esac
  printf 'click 260 17\nsettle\nclick 160 %s\nsettle\nclick 180 38\nsettle\ntype %s\nkey enter\nsettle\n' \
    "$item_y" "$2"
}

steps_save() {
  printf 'click 260 30\nsettle\nkey enter\nsettle\n'
}

steps_save_as() {
  printf 'click 260 30\nsettle\ntype %s\nkey enter\nsettle\n' "$1"
}
