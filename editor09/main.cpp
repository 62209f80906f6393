#include "editor09/glyphora09.h"

int main() {
  glyphora09::RunProgram();
}
