// The values a count or slot field may hold, lo to hi, both included: a field list gives it
// beside the field, and whatever sets fields by name (the runner's --set) refuses the rest.
#pragma once

struct fieldrange
{
    int lo = 0;
    int hi = 0;
};
