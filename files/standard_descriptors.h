// The three standard descriptors, made safe before a program opens anything.
#pragma once

namespace files {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that
// no file or socket the program opens later takes one of them (and a report
// meant for standard error goes into it). Call first thing in main.
void OpenStandardDescriptors();

}  // namespace files
