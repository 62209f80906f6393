// The floor of starting a process: a C++ program that does nothing.
int main() {
  return 0;
}
