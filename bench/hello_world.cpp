// A C++ hello world built as any C++ program is: the scale the issue set the suite against.
#include <iostream>

int main() {
  std::cout << "Hello, world!\n";
}
