report damaged.txt
