// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the reference table for the arctangent test: one line per argument,
// "argument-bits result-bits" in hexadecimal, with StrictMath.atan (defined by
// the Java platform as the fdlibm algorithm) as the oracle.
//
//   javac AtanReference.java && java AtanReference > atan_reference.txt
import java.util.Random;

public class AtanReference {
  static final StringBuilder out = new StringBuilder();
  static int count = 0;

  static void emit(double x) {
    long a = Double.doubleToRawLongBits(x);
    long r = Double.doubleToRawLongBits(StrictMath.atan(x));
    out.append(String.format("%016x %016x%n", a, r));
    count++;
  }

  // x itself, its neighbours and its negatives.
  static void around(double x, int ulps) {
    long b = Double.doubleToRawLongBits(x);
    for (int i = -ulps; i <= ulps; i++) {
      double y = Double.longBitsToDouble(b + i);
      if (Double.isNaN(y) && !Double.isNaN(x)) continue;
      emit(y);
      emit(-y);
    }
  }

  public static void main(String[] args) {
    Random rnd = new Random(20251001L);
    // Specials.
    emit(0.0); emit(-0.0);
    emit(Double.POSITIVE_INFINITY); emit(Double.NEGATIVE_INFINITY);
    emit(Double.NaN); emit(Double.longBitsToDouble(0x7ff0000000000001L));
    emit(Double.longBitsToDouble(0xfff8000000000000L));
    emit(Double.MIN_VALUE); emit(-Double.MIN_VALUE);
    emit(Double.MIN_NORMAL); emit(Double.MAX_VALUE); emit(-Double.MAX_VALUE);
    // Edges of every reduction range and of the tiny and huge cut-offs.
    double[] edges = {7.0 / 16, 11.0 / 16, 19.0 / 16, 39.0 / 16, 0.5, 1.0, 1.5,
        Math.scalb(1.0, -29), Math.scalb(1.0, -27), Math.scalb(1.0, 66),
        Math.scalb(1.0, 53), Math.sqrt(3.0), 1.0 / Math.sqrt(3.0), 2.0, 0.25};
    for (double e : edges) around(e, 200);
    // The high-word thresholds themselves: the first double with that high word and the one before.
    long[] highs = {0x3fdc0000L, 0x3fe60000L, 0x3ff30000L, 0x40038000L, 0x3e200000L, 0x44100000L};
    for (long h : highs) around(Double.longBitsToDouble(h << 32), 200);
    // Uniform in each reduction range.
    double[][] ranges = {{0, 7.0 / 16}, {7.0 / 16, 11.0 / 16}, {11.0 / 16, 19.0 / 16},
        {19.0 / 16, 39.0 / 16}, {39.0 / 16, 64}, {64, 1e6}};
    for (double[] r : ranges)
      for (int i = 0; i < 6000; i++) {
        double x = r[0] + (r[1] - r[0]) * rnd.nextDouble();
        emit(x);
        emit(-x);
      }
    // Uniform in the exponent: tiny, subnormal, huge.
    for (int i = 0; i < 15000; i++) {
      double x = Math.pow(2.0, -1074 + 2100 * rnd.nextDouble());
      emit(rnd.nextBoolean() ? x : -x);
    }
    for (int i = 0; i < 3000; i++) {
      double x = Double.longBitsToDouble(rnd.nextLong() & 0x000fffffffffffffL);  // subnormal
      emit(x);
    }
    // Any bit pattern at all.
    for (int i = 0; i < 6000; i++) emit(Double.longBitsToDouble(rnd.nextLong()));
    System.out.print(out);
    System.err.println(count + " cases");
  }
}
