#!/usr/bin/env python3
"""Least-squares solutions of the transformations and free stations, solved independently
with numpy for the geodesy tests.

Usage: lsq_oracle.py MODE < input
  helmert2d | affine | helmert3d   input lines "C k1 k2 k3 n1 n2 n3" (a common point: source,
      target) and "P k1 k2 k3" (a point to transform). Output: "sigma scale rotation" (the
      plane rotation in radians, clockwise from the second axis; 0 for the others), then one
      "n1 n2 n3" line per P line.
  freestation   input "S e n" (the provisional station), then "O e n dir dist wdir wdist"
      per sighting (bearing-type direction in radians, horizontal distance, weights).
      Output: "e n orientation sigma0", orientation in radians.
"""
import sys
import numpy as np


def read():
    rows = [l.split() for l in sys.stdin if l.strip()]
    common = np.array([[float(v) for v in r[1:7]] for r in rows if r[0] == "C"]).reshape(-1, 6)
    points = np.array([[float(v) for v in r[1:4]] for r in rows if r[0] == "P"]).reshape(-1, 3)
    return rows, common, points


def helmert2d(common, points):
    k1, k2, n1, n2 = common[:, 0], common[:, 1], common[:, 3], common[:, 4]
    n = len(k1)
    A = np.zeros((2 * n, 4))
    A[:n] = np.column_stack([k1, k2, np.ones(n), np.zeros(n)])
    A[n:] = np.column_stack([k2, -k1, np.zeros(n), np.ones(n)])
    l = np.concatenate([n1, n2])
    x, *_ = np.linalg.lstsq(A, l, rcond=None)
    a, b, t1, t2 = x
    v = A @ x - l
    sigma = np.sqrt(v @ v / (2 * n - 4)) if n > 2 else v @ v
    print(f"{sigma:.15g} {np.hypot(a, b):.15g} {np.arctan2(b, a) % (2 * np.pi):.15g}")
    for p in points:
        print(f"{a * p[0] + b * p[1] + t1:.12f} {-b * p[0] + a * p[1] + t2:.12f} {p[2]:.12f}")


def affine(common, points):
    k1, k2, n1, n2 = common[:, 0], common[:, 1], common[:, 3], common[:, 4]
    n = len(k1)
    M = np.column_stack([k1, k2, np.ones(n)])
    c1, *_ = np.linalg.lstsq(M, n1, rcond=None)
    c2, *_ = np.linalg.lstsq(M, n2, rcond=None)
    v = np.concatenate([M @ c1 - n1, M @ c2 - n2])
    sigma = np.sqrt(v @ v / (2 * n - 6)) * np.sqrt(2)
    print(f"{sigma:.15g} 1 0")
    for p in points:
        q = np.array([p[0], p[1], 1.0])
        print(f"{q @ c1:.12f} {q @ c2:.12f} {p[2]:.12f}")


def helmert3d(common, points):
    # The closed-form similarity fit (centroids, SVD of the cross-covariance).
    src, dst = common[:, 0:3], common[:, 3:6]
    n = len(src)
    ms, md = src.mean(axis=0), dst.mean(axis=0)
    S, D = src - ms, dst - md
    U, sv, Vt = np.linalg.svd(D.T @ S)
    E = np.eye(3)
    if np.linalg.det(U) * np.linalg.det(Vt) < 0:
        E[2, 2] = -1
    R = U @ E @ Vt
    s = np.trace(np.diag(sv) @ E) / np.sum(S * S)
    t = md - s * R @ ms
    v = (s * (R @ src.T)).T + t - dst
    sigma = np.sqrt(np.sum(v * v) / (3 * n - 7))
    print(f"{sigma:.15g} {s:.15g} 0")
    for p in points:
        q = s * R @ p + t
        print(f"{q[0]:.12f} {q[1]:.12f} {q[2]:.12f}")


def freestation(rows):
    st = [r for r in rows if r[0] == "S"][0]
    e, n = float(st[1]), float(st[2])
    obs = np.array([[float(v) for v in r[1:7]] for r in rows if r[0] == "O"])
    pe, pn, d, s, wd, ws = obs.T
    o = np.mean(np.mod(np.arctan2(pe - e, pn - n) - d, 2 * np.pi))
    for _ in range(30):
        de, dn = pe - e, pn - n
        r2 = de * de + dn * dn
        r = np.sqrt(r2)
        t = np.arctan2(de, dn)
        m = np.mod(t - d - o + np.pi, 2 * np.pi) - np.pi
        A = np.vstack([np.column_stack([-dn / r2, de / r2, -np.ones_like(r)]),
                       np.column_stack([-de / r, -dn / r, np.zeros_like(r)])])
        l = -np.concatenate([m, r - s])
        use = np.concatenate([np.ones_like(r), (s > 0).astype(float)]) > 0
        W = np.concatenate([wd, ws])
        A, l, W = A[use], l[use], W[use]
        N = A.T @ (W[:, None] * A)
        x = np.linalg.solve(N, A.T @ (W * l))
        e, n, o = e + x[0], n + x[1], o + x[2]
        if np.max(np.abs(x)) < 1e-13:
            break
    de, dn = pe - e, pn - n
    r = np.hypot(de, dn)
    m = np.mod(np.arctan2(de, dn) - d - o + np.pi, 2 * np.pi) - np.pi
    v = np.concatenate([m, (r - s)[s > 0]])
    w = np.concatenate([wd, ws[s > 0]])
    sigma0 = np.sqrt(np.sum(w * v * v) / (len(v) - 3))
    print(f"{e:.12f} {n:.12f} {o % (2 * np.pi):.15g} {sigma0:.15g}")


def main():
    mode = sys.argv[1]
    rows, common, points = read()
    if mode == "freestation":
        freestation(rows)
    else:
        {"helmert2d": helmert2d, "affine": affine, "helmert3d": helmert3d}[mode](common, points)


if __name__ == "__main__":
    main()
