#include "values/short_data_number.h"

#include <cmath>

#include "values/float_to_int.h"
#include "values/number.h"

int ShortDataNumber::IntValue() const {
  // Powers of 1000 by repeated float steps; each loop stops once the scale has left float range,
  // so a damaged power costs a few dozen steps at most.
  float scale = 1.0f;
  for (int p = 0; p < powerOf && std::isfinite(scale); ++p) scale *= 1000.0f;
  for (int p = 0; p > powerOf && scale != 0.0f; --p) scale /= 1000.0f;
  return TruncateToInt(coeff * scale);  // 0 * infinity is NaN, which reads as 0
}

Number ShortDataNumber::NumberValue() const {
  Number number;
  number.SetupData(*this);
  return number;
}
