/*
 * Closes the owned descriptor at the end of its owner's life, unless the number is negative, as
 * after a move.
 */
#include "platform/core/FileDescriptor.h"

#include <unistd.h>

namespace zelto {

FileDescriptor::~FileDescriptor() {
    if (number >= 0) close(number);
}

}  // namespace zelto
