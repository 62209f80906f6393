// glyphcut on the window PC: the dialogue on the terminal, the picture and the
// sample in the window.
#include "converter/glyphcut.h"

int main() {
  glyphcut::RunProgram();
  return 0;
}
