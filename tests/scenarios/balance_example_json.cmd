balance @ROOT@/examples/trainer.txt --json --eta 0.8 --sm 8 --band 4 12 --ballast-at 110
