/*
 * Defines the deleter the pipeline uses for PObjects created with new.
 */
#include "warden/engine/pipeline/pipeline_object.h"

void deleteObject(PObject* object) { delete object; }
