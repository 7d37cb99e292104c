#pragma once

#include "common/value/pobject.h"

// How the pipeline ends the life of an object it was given: each registration carries the
// deleter its producer chose.
using PipelineObjectDeleter = void (*)(PObject*);

// The deleter every producer of the service passes: destroys and frees a PObject made with
// new; does nothing for a null pointer.
void deleteObject(PObject* object);
