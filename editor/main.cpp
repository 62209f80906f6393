#include "editor/glyphora.h"

int main() {
  glyphora::RunProgram();
}
