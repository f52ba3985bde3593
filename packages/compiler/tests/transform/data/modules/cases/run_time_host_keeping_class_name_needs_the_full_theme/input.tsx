<frame className={cls} />;
